#!/usr/bin/env python3
"""Reads a workbook with openpyxl and prints what a spreadsheet user would see of it
as JSON: per sheet its name, frozen cell, column widths and cells (value, type,
number format, bold); with --long only each sheet's row count and first and last rows. The host's tests compare that with the table they saved."""
import json
import sys

import openpyxl
from openpyxl.utils import get_column_letter


def cell_of(cell):
    return {
        "value": cell.value,
        "type": cell.data_type,
        "format": cell.number_format,
        "bold": bool(cell.font and cell.font.b),
    }


def sheet_of(sheet):
    widths = [sheet.column_dimensions[get_column_letter(i + 1)].width for i in range(sheet.max_column)]
    return {
        "name": sheet.title,
        "frozen": sheet.freeze_panes,
        "rows": [[cell_of(cell) for cell in row] for row in sheet.iter_rows()],
        "widths": widths,
    }


def long_sheet_of(sheet):
    """Only the row count and the first and last rows, read as a stream."""
    count = 0
    first = last = None
    for row in sheet.iter_rows(values_only=True):
        count += 1
        if first is None:
            first = list(row)
        last = list(row)
    return {"name": sheet.title, "rowCount": count, "first": first, "last": last}


def main():
    path = sys.argv[1]
    if len(sys.argv) > 2 and sys.argv[2] == "--long":
        book = openpyxl.load_workbook(path, read_only=True)
        sheets = [long_sheet_of(sheet) for sheet in book.worksheets]
    else:
        book = openpyxl.load_workbook(path)
        sheets = [sheet_of(sheet) for sheet in book.worksheets]
    json.dump({"sheets": sheets}, sys.stdout, ensure_ascii=False)


main()
