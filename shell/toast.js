// Transient messages in the corner of the window.
import { textElement } from './dom-text.js';

const FADE_MS = 280;

/** Shows a plain-text message; `type` is "info" or "error", `duration` in milliseconds. */
export function showToast(message, { type = 'info', duration = 3000 } = {}) {
  const stack = document.getElementById('toastStack');
  if (!stack) return;
  const toast = textElement('div', `toast toast-${type === 'error' ? 'error' : 'info'}`, message);
  stack.append(toast);
  // Added a frame later, so the hidden state is painted first and the entry animates.
  requestAnimationFrame(() => toast.classList.add('show'));
  setTimeout(() => {
    toast.classList.remove('show');
    setTimeout(() => toast.remove(), FADE_MS);
  }, duration);
}
