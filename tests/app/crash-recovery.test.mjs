// The real app when its web process is killed: the view comes back once by itself and says
// so, with the stored language, theme and holiday marks; killed again within a minute, it
// shows only a message with a button to reload, never a blank window.
// The driver is attached to an app started here (WEBKIT_INSPECTOR_SERVER): a session
// ends with the web process, and the next one joins the same window.
// TALLYFOLD_APP_TEST_BINARY names the test build.
import assert from 'node:assert/strict';
import { readdir, readFile } from 'node:fs/promises';
import { after, before, describe, test } from 'node:test';

import { appWindow, expectEventually, freePort, startDesktop, waitUntil } from './desktop.mjs';
import { driverReady, newSession } from './webdriver.mjs';

const testBinary = process.env.TALLYFOLD_APP_TEST_BINARY;

// The app's web processes: its children of that name (the kernel keeps 15 characters).
async function webProcesses(appPid) {
  const found = [];
  for (const entry of await readdir('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    const stat = await readFile(`/proc/${entry}/stat`, 'utf8').catch(() => '');
    const name = stat.slice(stat.indexOf('(') + 1, stat.lastIndexOf(')'));
    const parent = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
    if (parent === appPid && name === 'WebKitWebProces') found.push(Number(entry));
  }
  return found;
}

describe('a web process that ends', { timeout: 600_000 }, () => {
  let desktop;
  let appProcess;
  let driverUrl;
  let session;

  const run = (script, ...args) => session.execute(script, ...args);

  async function attach() {
    await session?.delete().catch(() => {});
    session = await newSession(driverUrl, { 'webkitgtk:browserOptions': {} });
    await session.setScriptTimeout(20_000);
    await waitUntil(async () => (await run('return document.documentElement.dataset.ready').catch(() => null)) === '1',
      { timeoutMs: 60_000, intervalMs: 200, what: 'the page to mark itself ready' });
  }

  async function killWebProcess() {
    const pids = await webProcesses(appProcess.pid);
    assert.equal(pids.length, 1, `web processes: ${pids}`);
    process.kill(pids[0], 'SIGKILL');
    await waitUntil(async () => {
      const now = await webProcesses(appProcess.pid);
      return now.length === 1 && now[0] !== pids[0];
    }, { timeoutMs: 20_000, what: 'a new web process' });
    await attach();
  }

  const click = async (selector) => (await session.element(selector)).click();

  // What the user sees of the page: its language and theme, the notes, the holiday status.
  const seen = () => run(`return {
    lang: document.documentElement.lang,
    theme: document.documentElement.dataset.theme ?? 'dark',
    address: location.pathname + location.hash,
    toasts: [...document.querySelectorAll('#toastStack .toast')].map((toast) => toast.textContent),
    notice: document.getElementById('recoveryNotice').hidden ? null : document.getElementById('recoveryNotice').innerText.split('\\n').filter(Boolean),
  }`);

  async function holidayStatus() {
    await click('.sidebar [data-view="settings"]');
    await session.executeAsync(`await (await import('/assets/shell/views.js')).ensureToolLoaded('settings');`);
    return run(`return document.getElementById('settingsHolidayStatus').textContent`);
  }

  before(async () => {
    assert.ok(testBinary, 'TALLYFOLD_APP_TEST_BINARY must name the tallyfold-test executable');
    desktop = await startDesktop();
    const inspector = await freePort();
    appProcess = desktop.start(testBinary, [], { env: { ...desktop.env, WEBKIT_INSPECTOR_SERVER: `127.0.0.1:${inspector}` } });
    await appWindow(desktop);
    const port = await freePort();
    desktop.start('WebKitWebDriver', [`--port=${port}`, `--target=127.0.0.1:${inspector}`]);
    driverUrl = `http://127.0.0.1:${port}/`;
    await waitUntil(() => driverReady(driverUrl), { timeoutMs: 15_000, what: 'WebKitWebDriver' });
    await attach();
  }, { timeout: 120_000 });

  after(async () => {
    await session?.delete().catch(() => {});
    await desktop?.stop();
  }, { timeout: 60_000 });

  test('killed once, the view reloads by itself, says so, and has its language, theme and holiday marks', async () => {
    // The user's settings, each made the usual way.
    await click('#themeToggle');
    await run(`const select = document.getElementById('localeSelect');
      select.value = 'en';
      select.dispatchEvent(new Event('change'));`);
    assert.equal(await holidayStatus(), 'Built-in default');
    await click('[data-holiday-mode="rest"]');
    // An ordinary working day of the month shown, which marking changes whatever the month.
    await click('#settingsHolidayGrid .tf-cal-cell:not(.is-empty):not(.is-other-month):not(:disabled)'
      + ':not(.is-weekend):not(.is-holiday):not(.is-adjust-work)');
    await expectEventually(() => run(`return document.getElementById('settingsHolidayStatus').textContent`),
      '1 custom mark', 'the mark taken');

    await killWebProcess();
    await expectEventually(seen, {
      lang: 'en', theme: 'light', address: '/', notice: null,
      toasts: ['The view stopped unexpectedly and was reloaded. Your settings and holiday data are back; fields need to be filled in again.'],
    }, 'the reloaded view');
    assert.equal(await holidayStatus(), '1 custom mark');
  });

  test('killed again within a minute, only a message and its button show; the button brings the app back', async () => {
    await killWebProcess();
    await expectEventually(seen, {
      lang: 'en', theme: 'light', address: '/', toasts: [],
      notice: ['The view stopped again',
        'It stopped twice within a minute, so it was not reloaded automatically. Your settings and holiday data are saved and come back when you reload.',
        'Reload'],
    }, 'the message');
    // What is on screen is the message, in the middle of the page, not an empty window.
    assert.equal(await run(`const notice = document.getElementById('recoveryNotice').getBoundingClientRect();
      return document.elementFromPoint(innerWidth / 2, innerHeight / 2)?.closest('#recoveryNotice') !== null
        && notice.width > innerWidth * 0.9`), true);

    await click('#recoveryReload');
    await waitUntil(async () => (await run(`return document.getElementById('recoveryNotice').hidden`).catch(() => false)),
      { timeoutMs: 20_000, what: 'the app again' });
    await waitUntil(async () => (await run('return document.documentElement.dataset.ready').catch(() => null)) === '1',
      { timeoutMs: 30_000, what: 'the page to mark itself ready' });
    assert.deepEqual(await seen(), { lang: 'en', theme: 'light', address: '/', toasts: [], notice: null });
    assert.equal(await holidayStatus(), '1 custom mark');
  });
});
