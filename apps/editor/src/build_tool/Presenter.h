#pragma once

#include <build_tool_core/CoreEnums.h>
#include <build_tool_core/EngineInfo.h>
#include <build_tool_core/UserOptions.h>

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace as { class AssetManager; }
namespace tbb
{
class ProgressiveJob;
class ProgressiveWorker;
} // namespace tbb

namespace build
{

class Executor;
class FilesSourceFactoryInterface;
class OptionsSaver;
class PreActionFactoryInterface;
struct ProjectInfo;
class Window;

// The editor side of the build tool: owns the project's live build options and the Create Build
// window, keeps both in step, saves the options file on each change and runs builds.
class Presenter : public QObject
{
	Q_OBJECT

public:
	// Answers whether a build may start; on false, a non-empty title and text are shown as a warning.
	using PreBuildCheck = std::function<bool(const UserOptions &options, QString &title, QString &text)>;
	// Makes the work of one build from its prepared options; empty when no build can be made.
	using WorkerFactory = std::function<std::unique_ptr<tbb::ProgressiveWorker>(const UserOptions &prepared)>;

	Presenter(QWidget *mainWindow, as::AssetManager *assetManager, bool csProject, QObject *parent);
	// With the engine's facts given instead of asked from the running engine.
	Presenter(QWidget *mainWindow, as::AssetManager *assetManager, bool csProject, QObject *parent,
		const EngineInfo &engineInfo);
	// Cancels a running build and waits for it, then saves pending option changes.
	~Presenter() override;

	UserOptions *options() const { return options_.get(); }
	void set_pre_build_check(PreBuildCheck check);
	// The lists keep their order: the build runs pre-actions and reads file sources in it.
	void add_pre_action_factory(std::shared_ptr<PreActionFactoryInterface> factory);
	void add_files_source_factory(std::shared_ptr<FilesSourceFactoryInterface> factory);
	const Orvanta::Vector<std::shared_ptr<PreActionFactoryInterface>> &pre_action_factories() const
	{
		return pre_action_factories_;
	}
	const Orvanta::Vector<std::shared_ptr<FilesSourceFactoryInterface>> &files_source_factories() const
	{
		return files_source_factories_;
	}
	// Replaces the build tool's executor (tests run fake builds); an empty factory restores it.
	void set_worker_factory(WorkerFactory factory);

	// The options a build runs with: the editor's video API, and the output folder
	// "<Build Folder>/<project name made a valid file name>/". The live options do not change.
	UserOptions prepared_options() const;
	// The executor of one build: the core's factories, then this presenter's, in their order.
	std::unique_ptr<Executor> create_executor(const UserOptions &prepared) const;
	bool is_building() const { return running_job_ != nullptr; }
	// Cancels the running build, if any, and returns once it has ended (or this presenter has gone).
	void cancel_build_and_wait();

	// The Create Build window; null once something else destroyed it.
	Window *window() const;
	bool sdk_usable() const { return sdk_usable_; }
	const EngineInfo &engine_info() const { return engine_info_; }
	const ProjectInfo *project_info() const { return project_info_.get(); }
	// Reports each write of the options file (saved(bool)).
	OptionsSaver *options_saver() const { return saver_; }

	// Adds the mode to the options' VR modes when checked (once), removes every entry of it when not.
	void toggle_vr_mode(VRMode mode, bool checked);

public Q_SLOTS:
	void toggleUI();
	void showUI();
	void hideUI();
	void make_build();
	void set_output_path(const QString &path);
	void set_release_main_path(const QString &path);
	void set_dev_main_path(const QString &path);
	void set_debug_main_path(const QString &path);

Q_SIGNALS:
	void buildFinished(bool success);
	void startWorldChanged(const Orvanta::OGUID &guid);
	void bannerChanged(const Orvanta::OGUID &guid);
	void appIconChanged(const Orvanta::OGUID &guid);

private:
	void reload_options();
	void push_options_to_window();
	void wire_window();
	void apply_binary_rule(BuildConfiguration configuration);
	void apply_precompile_rule(BuildConfiguration configuration);
	void wire_visibility();
	void update_application_rows();
	void update_binary_row();
	void update_launcher_rows();
	void update_configuration_rows();
	void set_window_shown(bool shown);
	void store_path(void (UserOptions::*store)(const QString &), void (Window::*show)(const QString &),
		const QString &path);
	void on_options_saved(bool written);
	void save_pending_options();

	// Validation of the prepared options and the pre-build check; a refusal shows its box.
	bool may_build(const UserOptions &prepared);
	std::unique_ptr<tbb::ProgressiveWorker> create_worker(const UserOptions &prepared) const;
	void show_build_error();
	void run_build_job(const std::shared_ptr<tbb::ProgressiveJob> &job);

	EngineInfo engine_info_;
	std::unique_ptr<UserOptions> options_;
	std::unique_ptr<ProjectInfo> project_info_;
	// The parent of the build's boxes and dialog; it may go first (its children, the window, go with it).
	QPointer<QWidget> main_window_;
	QPointer<Window> window_;
	PreBuildCheck pre_build_check_;
	WorkerFactory worker_factory_;
	Orvanta::Vector<std::shared_ptr<PreActionFactoryInterface>> pre_action_factories_;
	Orvanta::Vector<std::shared_ptr<FilesSourceFactoryInterface>> files_source_factories_;
	OptionsSaver *saver_ = nullptr;
	QString options_file_;
	bool last_write_failed_ = false;
	bool cs_project_ = false;
	bool sdk_usable_ = false;

	// Set while a build runs.
	std::shared_ptr<tbb::ProgressiveJob> running_job_;
	bool job_done_ = false;
};

} // namespace build
