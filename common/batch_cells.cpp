/*
 * Packs cells into one string and cuts it back into views of that string, which must therefore
 * outlive what splitCells returns.
 */
#include "common/batch_cells.hpp"

namespace tallyfold {

void appendCell(std::string& cells, std::string_view cell) {
  cells += cell;
  cells += '\n';
}

std::vector<std::string_view> splitCells(std::string_view cells) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  for (std::size_t end = cells.find('\n'); end != std::string_view::npos; end = cells.find('\n', start)) {
    out.push_back(cells.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

}  // namespace tallyfold
