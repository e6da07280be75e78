#pragma once

class QIcon;
class QString;

// Tool tips that show an asset's picture under its text.
class IconTooltipDecorator
{
public:
	// Rich text: the text (escaped) above the icon drawn into width x height, embedded as a PNG so
	// the tip needs no resource lookup. Just the text when the icon is null or the size is empty.
	static QString decorate(const QString &text, const QIcon &icon, int width, int height);
};
