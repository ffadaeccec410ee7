// The price–tax failures the single amount and the batch show, by the engine's code.
import { errorText } from '/assets/shell/helpers.js';

export const ERROR_KEYS = Object.freeze({ invalidAmount: 'errInvalidAmount', invalidRate: 'taxErrRate' });
export const errorMessage = (code) => errorText(ERROR_KEYS, code);
