#pragma once

#include <Orvanta/Material.h>
#include <Orvanta/Ptr.h>

#include <QWidget>

class EditorSettings;
class ProcessingSpinnerWidget;
class QLabel;
class QPushButton;

// The busy popup over a viewport while every material's shaders are precompiled: how many materials
// remain, the current one, and a button that turns forced precompilation off.
class PrecompileAllShadersPopupWidget : public QWidget
{
	Q_OBJECT

public:
	// The settings hold the forced-precompilation option the button turns off.
	PrecompileAllShadersPopupWidget(EditorSettings *settings, QWidget *parent);

	void start();
	void setProgress(const Orvanta::Ptr<Orvanta::Material> &material, int remaining);
	void stop();

	// "3 materials remaining": no "s" for exactly one.
	static QString remainingText(int remaining);

private:
	void turnOff();

	EditorSettings *settings_;
	QPushButton *turn_off_;
	QLabel *count_;
	QLabel *material_;
	ProcessingSpinnerWidget *spinner_;
};
