#pragma once

#include <QWidget>

class QPushButton;

namespace tools
{

// The tool bar's light baking entry: a button that starts (or stops) a bake and one that opens the
// baking options. It only reports the presses; whoever runs the bake calls update() with its state.
class LightBakingToolWidget : public QWidget
{
	Q_OBJECT

public:
	explicit LightBakingToolWidget(QWidget *parent = nullptr);

	bool isRunning() const { return running_; }

public slots:
	void update(bool running);

signals:
	void onPressedBuild();
	void onPressedOptions();

private:
	QPushButton *build_;
	QPushButton *options_;
	bool running_ = false;
};

} // namespace tools
