// A minimal W3C WebDriver client over fetch: just what the app tests use.
// Every request carries its own time limit, so a stuck driver fails a test
// instead of hanging it.

export class WebDriverError extends Error {
  constructor(command, status, value) {
    super(`${command}: ${value?.error ?? `HTTP ${status}`}${value?.message ? ` (${value.message})` : ''}`);
    this.error = value?.error;
  }
}

async function call(baseUrl, method, path, body, timeoutMs) {
  const response = await fetch(new URL(path, baseUrl), {
    method,
    headers: body === undefined ? {} : { 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
    signal: AbortSignal.timeout(timeoutMs),
  });
  const { value } = await response.json();
  if (!response.ok) throw new WebDriverError(`${method} ${path}`, response.status, value);
  return value;
}

/** W3C key codes for the keys the tests press. */
export const Keys = Object.freeze({
  backspace: '\uE003', tab: '\uE004', enter: '\uE007', shift: '\uE008', alt: '\uE00A', escape: '\uE00C',
  down: '\uE015', f4: '\uE034', control: '\uE009',
});

/** An element found by a session; its commands go through the driver like a user's input. */
export class Element {
  constructor(session, id) {
    this.session = session;
    this.id = id;
  }

  #command(method, path, body) {
    return this.session.command(method, `/element/${this.id}${path}`, body);
  }

  /** Scrolls the element into view and clicks its centre. */
  click() {
    return this.#command('POST', '/click', {});
  }

  /** Focuses the element and types the text as key events (Keys codes included). */
  sendKeys(text) {
    return this.#command('POST', '/value', { text });
  }

  clear() {
    return this.#command('POST', '/clear', {});
  }
}

export class Session {
  constructor(baseUrl, id) {
    this.baseUrl = baseUrl;
    this.id = id;
  }

  command(method, path, body, timeoutMs = 30_000) {
    return call(this.baseUrl, method, `/session/${this.id}${path}`, body, timeoutMs);
  }

  /** The first element that matches a CSS selector. */
  async element(selector) {
    const reference = await this.command('POST', '/element', { using: 'css selector', value: selector });
    return new Element(this, Object.values(reference)[0]);
  }

  /**
   * Presses keys one after another on whatever has the focus; an array is a chord
   * (pressed in order, released in reverse): pressKeys(Keys.tab, [Keys.shift, Keys.tab]).
   */
  async pressKeys(...keys) {
    const actions = [];
    for (const key of keys) {
      const chord = Array.isArray(key) ? key : [key];
      for (const value of chord) actions.push({ type: 'keyDown', value });
      for (const value of [...chord].reverse()) actions.push({ type: 'keyUp', value });
    }
    await this.command('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
  }

  /** Runs `script` (a function body) in the page and gives back its return value. */
  execute(script, ...args) {
    return this.command('POST', '/execute/sync', { script, args });
  }

  /**
   * Runs an async function body in the page; its resolved value comes back, a rejection
   * comes back as { error: message }.
   */
  executeAsync(body, ...args) {
    const script = `const done = arguments[arguments.length - 1];
      (async (...args) => { ${body} })(...Array.prototype.slice.call(arguments, 0, -1))
        .then(done, (error) => done({ error: String(error?.message ?? error) }));`;
    return this.command('POST', '/execute/async', { script, args });
  }

  setScriptTimeout(ms) {
    return this.command('POST', '/timeouts', { script: ms });
  }

  /** The page area as PNG bytes. */
  async screenshot() {
    // The driver's picture waits for the page's next paint, which a page at rest (no caret
    // blinking, nothing animated) never makes: meanwhile one corner pixel is repainted every
    // frame, in colours too faint to show.
    await this.execute(`const dot = document.createElement('div');
      dot.id = 'webdriverPaintTicker';
      dot.style.cssText = 'position: fixed; left: 0; top: 0; width: 1px; height: 1px; z-index: 2147483647;'
        + 'pointer-events: none';
      document.documentElement.append(dot);
      let frame = 0;
      const tick = () => {
        if (!dot.isConnected) return;
        dot.style.background = frame++ % 2 ? 'rgb(0 0 0 / 0.01)' : 'transparent';
        requestAnimationFrame(tick);
      };
      tick();`);
    try {
      return Buffer.from(await this.command('GET', '/screenshot'), 'base64');
    } finally {
      await this.execute(`document.getElementById('webdriverPaintTicker')?.remove()`).catch(() => {});
    }
  }

  delete() {
    return this.command('DELETE', '', undefined, 20_000);
  }
}

export async function driverReady(baseUrl) {
  try {
    return (await call(baseUrl, 'GET', '/status', undefined, 2_000))?.ready === true;
  } catch {
    return false;
  }
}

export async function newSession(baseUrl, capabilities, timeoutMs = 60_000) {
  const value = await call(baseUrl, 'POST', '/session', { capabilities: { alwaysMatch: capabilities } }, timeoutMs);
  return new Session(baseUrl, value.sessionId);
}
