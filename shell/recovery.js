// The start page shown again after its web process ended. The host marks the address:
// "#restarted" the first time (the page says so and carries on, with the language, the
// theme and the holiday data back from storage), "#stopped" when it ended again within a
// minute (the page then shows only a plain message with a button to load it again).
import { showToast } from './toast.js';
import { translate } from './i18n.js';

const MARKS = { '#restarted': 'restarted', '#stopped': 'stopped' };

/** The host's mark on this load ("restarted", "stopped" or null), taken off the address. */
export function takeRecoveryMark() {
  const mark = Object.hasOwn(MARKS, location.hash) ? MARKS[location.hash] : null;
  // Off the address, so that loading the page again is an ordinary start.
  if (mark) history.replaceState(null, '', location.pathname);
  return mark;
}

function showStoppedNotice() {
  const notice = document.getElementById('recoveryNotice');
  if (!notice) return;
  // Everything under the notice is out of reach; the title bar stays, to move or close the window.
  for (const covered of document.querySelectorAll('.sidebar, .main')) covered.inert = true;
  notice.hidden = false;
  const reload = document.getElementById('recoveryReload');
  reload?.addEventListener('click', () => location.reload());
  reload?.focus();
}

/** Tells the user what the mark means; nothing for an ordinary start. */
export function showRecovery(mark) {
  if (mark === 'restarted') showToast(translate('recoveryRestarted'), { duration: 8000 });
  else if (mark === 'stopped') showStoppedNotice();
}
