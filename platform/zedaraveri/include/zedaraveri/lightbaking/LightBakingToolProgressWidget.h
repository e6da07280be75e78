#pragma once

#include <zedaraveri/lightbaking/LightBakingToolWatcher.h>

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace LightBakingTool
{

// The panel laid over a viewport while lighting bakes: the bake's progress, its percentage and a
// "Stop Baking" button.
class ProgressWidget : public QWidget
{
	Q_OBJECT

public:
	explicit ProgressWidget(QWidget *parent = nullptr);

	QProgressBar *progressBar() const { return progress_; }
	QLabel *percentLabel() const { return percent_; }
	QPushButton *stopButton() const { return stop_; }

public slots:
	void updateProgress(const LightBakingTool::ProgressInfo &info);

signals:
	void onStopPressed();

private:
	QProgressBar *progress_;
	QLabel *percent_;
	QPushButton *stop_;
};

} // namespace LightBakingTool
