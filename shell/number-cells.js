// How the views write the engine's numbers in their result rows and tables: money with
// two decimals, a percentage as JavaScript writes the number. The engine makes both
// texts, so they agree with what it copies. (Not in helpers.js: importing this module
// waits for the engine.)
import { engine } from './engine.js';

/** money(1234.5) → "1234.50". */
export const money = (value) => engine.formatFixed(value, 2);

/** percent(2.5) → "2.5%". */
export const percent = (value) => `${engine.plainNumberText(value)}%`;
