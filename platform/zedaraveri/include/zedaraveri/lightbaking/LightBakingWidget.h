#pragma once

#include <zedaraveri/lightbaking/LightBakingToolWatcher.h>

#include <Orvanta/Node.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/String.h>

#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

// The light-baking window: a start/stop button and the bake's progress. Starting a bake sets
// isBakeRequested() until the bake ends or is stopped; the baking itself is the engine's.
class LightBakingWidget : public QWidget
{
	Q_OBJECT

public:
	using CacheDirFunction = std::function<Orvanta::String()>;
	// Nodes the test answers true for (a node reference being edited) are left out of the bake.
	using NodeTest = std::function<bool(const Orvanta::Ptr<Orvanta::Node> &)>;

	LightBakingWidget(CacheDirFunction cacheDir, NodeTest nodeTest, QWidget *parent);
	~LightBakingWidget() override;

	// The widget's own state: a bake was started here and not stopped since (it outlives the
	// end of the bake, so the end can be told from a stop).
	bool isBakeRequested() const { return bake_requested_; }
	Orvanta::String cacheDir() const { return cache_dir_ ? cache_dir_() : Orvanta::String(); }
	bool isExcluded(const Orvanta::Ptr<Orvanta::Node> &node) const { return node_test_ && node_test_(node); }

	QPushButton *startStopButton() const { return start_stop_; }
	QProgressBar *progressBar() const { return progress_; }

	// Back to the first-start arrangement of the panel.
	void resetLayout();

public slots:
	// Per frame: follows the engine's baking state in the button.
	void update();
	void updateProgress(const LightBakingTool::ProgressInfo &info);
	// The button: true starts a bake, false stops it.
	void start_stop_clicked(bool start);
	void toggleBaking();

signals:
	void bakeStartRequested();
	void bakeStopRequested();

private:
	void showState(bool running);

	CacheDirFunction cache_dir_;
	NodeTest node_test_;
	bool bake_requested_ = false;
	int shown_state_ = -1; // -1 until first shown, then 0 idle or 1 running
	QPushButton *start_stop_;
	QProgressBar *progress_;
	QLabel *status_;
};
