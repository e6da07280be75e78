#pragma once

#include <QProxyStyle>

// The editor's look over Fusion: no focus rectangles (the dark style sheet marks focus itself)
// and tool tips that wait a little longer before they appear.
class EditorProxyStyle : public QProxyStyle
{
	Q_OBJECT

public:
	EditorProxyStyle();

	int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
		QStyleHintReturn *returnData = nullptr) const override;
	void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
		const QWidget *widget = nullptr) const override;

	static constexpr int toolTipWakeUpDelayMs = 700;
};
