// The cheque date view: a typed, picked or today's date in the uppercase form of cheque slips.
import { bindSingleInputTool, translate } from '/assets/shell/helpers.js';
import { chequeDateText } from '/assets/tools/dates/date_engine.js';
import { formatYmd, todayParts } from '/assets/calendar/holidays/holidays.js';

function todayText() {
  const { year, month, day } = todayParts();
  return formatYmd(year, month, day);
}

// Whatever the cause, a date that cannot be written reads as the one invalid-date message.
function convert(text) {
  const result = chequeDateText(text);
  return result.ok ? { ok: true, text: result.text } : { ok: false, error: translate('errInvalidDate') };
}

/** Binds the view's controls; called once, on the view's first visit. */
export function initCheckDate() {
  const input = document.getElementById('checkDateInput');
  if (input && input.value === '') input.value = todayText();
  const tool = bindSingleInputTool({
    inputId: 'checkDateInput',
    resultId: 'checkDateResult',
    errorId: 'checkDateError',
    compute: convert,
    copyBtnId: 'checkDateCopy',
    clearBtnId: 'checkDateClear',
  });
  document.getElementById('checkDateCalc')?.addEventListener('click', () => tool.run());
  document.getElementById('checkDateToday')?.addEventListener('click', () => {
    if (input) input.value = todayText();
    tool.run();
  });
}
