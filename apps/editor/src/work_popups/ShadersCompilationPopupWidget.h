#pragma once

#include <QWidget>

class ProcessingSpinnerWidget;

// The busy popup over a viewport while shaders compile.
class ShadersCompilationPopupWidget : public QWidget
{
	Q_OBJECT

public:
	explicit ShadersCompilationPopupWidget(QWidget *parent);

	void start();
	void stop();

private:
	ProcessingSpinnerWidget *spinner_;
};
