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

// The light-baking window: a button that starts the engine's bake ("Bake Lighting") and stops it
// while it runs ("Stop Baking"), the bake's progress and the engine's bake settings. A bake that
// cannot start says why below.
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
	// end of the bake, so the end can be told from a stop). The button follows the engine.
	bool isBakeRequested() const { return bake_requested_; }
	Orvanta::String cacheDir() const { return cache_dir_ ? cache_dir_() : Orvanta::String(); }
	bool isExcluded(const Orvanta::Ptr<Orvanta::Node> &node) const { return node_test_ && node_test_(node); }

	QPushButton *startStopButton() const { return start_stop_; }
	QProgressBar *progressBar() const { return progress_; }
	QLabel *statusLabel() const { return status_; }

	// Back to the first-start arrangement of the panel.
	void resetLayout();

public slots:
	// Per frame: follows the engine's baking state in the button.
	void update();
	void updateProgress(const LightBakingTool::ProgressInfo &info);
	// The button: true starts a bake (nothing while one runs), false stops it.
	void start_stop_clicked(bool start);
	// Stops a running bake, else starts one.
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
