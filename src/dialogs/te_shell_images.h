#pragma once
// The dialogs' item pictures, drawn here rather than taken from the
// desktop's icon theme, which a bare system lacks: 16 x 16, clear where
// magenta (0xFF00FF).

#include <QImage>

namespace quillon {

const QImage &FolderPicture();
const QImage &FilePicture();

} // namespace quillon
