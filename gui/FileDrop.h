#pragma once

#include <QWidget>

#include <filesystem>
#include <functional>
#include <vector>

namespace kemptor {

using TFileList = std::vector<std::filesystem::path>;
using TFileDropEvent = std::function<void(const TFileList& FileList)>;

/// Makes Target take drops of local files, always as a copy, and refuse all other data. It refuses files too
/// while its top-level window accepts no drops or a dialog is open. Handler runs after the drop, so that the
/// source need not wait for it, and its errors are shown.
void AcceptDroppedFiles(QWidget* Target, TFileDropEvent Handler);

} // namespace kemptor
