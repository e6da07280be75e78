#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

// The editor's look over Fusion: no focus rectangles (the dark style sheet marks focus itself),
// tool tips that wait a little longer before they appear, and the folder, file and tool bar
// extension icons read from Qt's pictures as PNG, each size when it is first drawn; the title bar
// buttons' icons are made once.
class EditorProxyStyle : public QProxyStyle
{
	Q_OBJECT

public:
	EditorProxyStyle();

	int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
		QStyleHintReturn *returnData = nullptr) const override;
	void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
		const QWidget *widget = nullptr) const override;
	QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
		const QWidget *widget = nullptr) const override;

	static constexpr int toolTipWakeUpDelayMs = 700;

private:
	// By standard icon and layout direction: the icons read as PNG, and the base style's title bar
	// and dock buttons (made once, shared by every dock).
	mutable QHash<int, QIcon> pictureIcons_;
};
