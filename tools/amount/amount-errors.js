// What the amount engines' failure codes read as, one table per conversion: the same
// unreadable amount is worded by the tool that met it.

/** rmbToUppercase, in the uppercase view and the formatting batch's uppercase mode. */
export const UPPERCASE_ERRORS = Object.freeze({ invalidAmount: 'rmbErrAmount', amountTooLarge: 'rmbErrTooLarge' });

/** rmbParseUppercase, in the reverse check. */
export const READER_ERRORS = Object.freeze({ empty: 'rmbRevErrEmpty', invalidUppercase: 'rmbRevErrUppercase' });

/** formatThousands, single and batch. */
export const THOUSANDS_ERRORS = Object.freeze({ invalidAmount: 'formatErrNumber' });

/** stripThousands. */
export const STRIP_ERRORS = Object.freeze({ empty: 'formatErrEmpty', invalidAmount: 'formatErrUnreadable' });
