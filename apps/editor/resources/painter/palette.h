#pragma once

// The editor's dark style colours (qdarkstyle/style.qss), shared by every drawn picture.

#include <QColor>

namespace palette
{

inline const QColor window(0x19, 0x23, 0x2D);
inline const QColor field(0x14, 0x1C, 0x24);
inline const QColor border(0x3A, 0x4A, 0x59);
inline const QColor text(0xE0, 0xE1, 0xE3);
inline const QColor accent(0x7C, 0xAD, 0x53);
inline const QColor bright_accent(0x93, 0xD7, 0x3B);
inline const QColor selection(0x4E, 0x6B, 0x36);

} // namespace palette
