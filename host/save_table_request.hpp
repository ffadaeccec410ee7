#pragma once
#include <optional>
#include <string_view>

#include "host/export_table.hpp"

namespace tallyfold {

struct SaveTableParse {
  bool isSaveTable = false;  // false: the request names another operation (or none)
  std::optional<SaveTableRequest> request;
  std::string_view error;  // set when a saveTable request is refused
};

// Reads {"op":"saveTable","format":"xlsx"|"csv","name":"<file name without extension>",
//        "title":"<the save dialog's title,
//        optional>","sheets":[{"name":"<sheet>","header":["text",...],"rows":[[cell,...],...]},...]}
// where a cell is a string (text), null (empty) or {"n":<number>,"d":<decimals 0..10>}.
// The members may come in any order. Refusals: "malformed request" for any other shape,
// "table too large" beyond maxRequestBytes or maxExportRows rows in all.
SaveTableParse parseSaveTableRequest(std::string_view json);

}  // namespace tallyfold
