#pragma once

#include <QIcon>

namespace kemptor {

/// Indented lines on a page.
QIcon ProgramImage();
/// A blue arrow over a red plus sign. Qt makes the grey image of a disabled button from it.
QIcon AddImage();
/// A black cross.
QIcon DeleteImage();

} // namespace kemptor
