#pragma once

#include <QColor>

namespace widgets
{

// A colour per group index: neighbouring groups differ in hue; the selection colour is a light
// version of the group's. Any int is accepted.
class TreemapColorProvider
{
public:
	QColor getNormalColor(int group) const;
	QColor getSelectionColor(int group) const;
};

} // namespace widgets
