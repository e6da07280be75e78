#pragma once

#include <QStringList>
#include <QWidget>

// The legend laid over a viewport in a texel-density mode: the mode's colour ramp with the texels
// per world unit at its ends and middle, and the colour of surfaces without a texture.
class TextureScreenDensityWidget : public QWidget
{
	Q_OBJECT

public:
	TextureScreenDensityWidget(int mode, QWidget *parent = nullptr);

	int getMode() const { return mode_; }
	// The numbers under the ramp, left to right.
	const QStringList &getScaleLabels() const { return scale_labels_; }

private:
	int mode_;
	QStringList scale_labels_;
};
