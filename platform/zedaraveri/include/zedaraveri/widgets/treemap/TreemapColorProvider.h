#pragma once

#include <QColor>

namespace widgets
{

// A colour per group index: neighbouring groups differ in hue (the palette repeats after
// getPaletteSize() groups); the selection colour is a pale tint of the group's, far lighter than
// any normal colour. Any int is accepted.
class TreemapColorProvider
{
public:
	QColor getNormalColor(int group) const;
	QColor getSelectionColor(int group) const;

	static int getPaletteSize();
	// Black or white, whichever reads better on background.
	static QColor getTextColor(const QColor &background);
};

} // namespace widgets
