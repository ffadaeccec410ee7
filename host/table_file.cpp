#include "host/table_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "host/csv_text.hpp"
#include "host/xlsx_file.hpp"

namespace tallyfold {
namespace {

std::string systemError(int error) { return std::strerror(error); }

std::string writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const auto written = ::write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return systemError(errno);
    }
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

}  // namespace

std::string saveTableFile(const std::filesystem::path& path, const SaveTableRequest& request) {
  // A hidden name in the same folder: rename within one file system is atomic.
  std::string temporary = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return systemError(errno);
  std::string error;
  if (request.format == ExportFormat::csv) {
    error = writeAll(fd, csvText(request.sheets));
    if (error.empty() && ::fsync(fd) != 0) error = systemError(errno);
    if (::close(fd) != 0 && error.empty()) error = systemError(errno);
  } else {
    ::close(fd);  // the workbook writer opens the file by its name
    error = writeXlsxFile(temporary, request.sheets);
  }
  // mkstemp makes the file private; a saved table gets the usual permissions.
  if (error.empty()) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::chmod(temporary.c_str(), 0666 & ~mask) != 0) error = systemError(errno);
  }
  if (error.empty() && ::rename(temporary.c_str(), path.c_str()) != 0) error = systemError(errno);
  if (!error.empty()) ::unlink(temporary.c_str());
  return error;
}

}  // namespace tallyfold
