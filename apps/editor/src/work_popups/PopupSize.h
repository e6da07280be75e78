#pragma once

#include <QSize>

namespace work_popups
{

// Every busy popup over a viewport has this size.
const QSize POPUP_SIZE(295, 83);

} // namespace work_popups
