#include "build_tool/Presenter.h"

#include "build_tool/model/BuildFolderCheck.h"
#include "build_tool/model/LatestTextRelay.h"
#include "build_tool/ui/DiffFilesWidget.h"
#include "build_tool/ui/Window.h"

#include <build_tool_core/OptionsApply.h>
#include <build_tool_core/OptionsValidation.h>
#include <build_tool_core/OutputFolder.h>
#include <build_tool_core/executor/ExecutorBuilder.h>
#include <build_tool_core/executor/ExecutorWorker.h>

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/SystemProxyQt.h>
#include <zedaraveri/core/JobProgress.h>
#include <zedaraveri/core/ProgressDialog.h>
#include <zedaraveri/tbb/ProgressiveJob.h>
#include <zedaraveri/tbb/Queue.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>

namespace build
{

UserOptions Presenter::prepared_options() const
{
	UserOptions prepared = options_for_current_video_api(*options_);
	const QString name = build_folder_name(prepared.name);
	if (!prepared.path.isEmpty() && !name.isEmpty())
		prepared.setOutputPath(output_folder_path(prepared.path, name));
	return prepared;
}

bool Presenter::may_build(const UserOptions &prepared)
{
	QString title;
	QString text;
	// Validation joins the Build Folder and the name itself, so it gets the unprepared folder.
	UserOptions unprepared = prepared;
	unprepared.setOutputPath(options_->path);
	bool allowed = validate_options(unprepared, engine_info_, project_info_.get(), cs_project_, title, text);
	if (allowed)
	{
		// Making the name a file name may leave nothing, "..", or another folder than the one validated.
		const QString name = build_folder_name(prepared.name);
		QString refusal = name.isEmpty() ? tr("Please set a valid Project Name.") : project_name_refusal(name);
		if (refusal.isEmpty())
			refusal = output_folder_refusal(prepared.path, engine_info_, project_info_.get());
		if (!refusal.isEmpty())
		{
			allowed = false;
			title = tr("Error");
			text = refusal;
		}
	}
	if (allowed && pre_build_check_)
	{
		// The check asks its questions in modal dialogs: the editor may close meanwhile, taking this
		// presenter (and the check itself) with it, so the call runs on a copy and nothing follows it then.
		const QPointer<Presenter> self(this);
		const PreBuildCheck check = pre_build_check_;
		allowed = check(prepared, title, text);
		if (!self)
			return false;
	}
	if (!allowed && !title.isEmpty() && !text.isEmpty())
		Dialogs::warning(main_window_, title, text, QMessageBox::Ok);
	return allowed;
}

std::unique_ptr<Executor> Presenter::create_executor(const UserOptions &prepared) const
{
	std::unique_ptr<ExecutorBuilder> builder = make_executor_builder(prepared, engine_info_, project_info_.get());
	for (const auto &factory : pre_action_factories_)
		builder->add_pre_action_factory(factory);
	for (const auto &factory : files_source_factories_)
		builder->add_files_source_factory(factory);
	BuildParts parts = builder->create_parts();
	return make_executor(std::move(parts.pre_actions), std::move(parts.project_sources), std::move(parts.user_sources),
		std::move(parts.copier), diff_files_collision_chooser());
}

std::unique_ptr<tbb::ProgressiveWorker> Presenter::create_worker(const UserOptions &prepared) const
{
	if (worker_factory_)
		return worker_factory_(prepared);
	std::unique_ptr<Executor> executor = create_executor(prepared);
	if (!executor)
		return nullptr;
	return std::make_unique<ExecutorWorker>(std::move(executor));
}

void Presenter::show_build_error()
{
	Dialogs::warning(main_window_, tr("Build Error"),
		tr("Some error has happened during project assembling.\nPlease look at the Console window for more "
		   "information."),
		QMessageBox::Ok);
}

void Presenter::make_build()
{
	// The button is disabled while a build runs; a press queued before that is dropped here.
	if (is_building())
		return;
	const UserOptions prepared = prepared_options();
	if (!may_build(prepared))
		return;

	const QString base = tr("Assembling files of your project. Please wait.\nThis process may take some time "
							"depending on the project's size.")
		+ QStringLiteral("\n\n");
	core::ProgressDialog *dialog = core::ProgressDialog::showSingleDialog(tr("Create Build"), base, main_window_);
	if (!dialog)
		return;
	dialog->setFixedWidth(500);

	std::unique_ptr<tbb::ProgressiveWorker> worker = create_worker(prepared);
	if (!worker)
	{
		dialog->hide();
		dialog->deleteLater();
		show_build_error();
		return;
	}
	auto job = std::make_shared<tbb::ProgressiveJob>(std::move(worker));
	core::bindJobToProgressDialog(dialog, job);
	// The copy names every file: only the latest name reaches the dialog.
	const QPointer<core::ProgressDialog> guarded(dialog);
	const auto describe = make_latest_text_relay(dialog, [guarded, base](const QString &description) {
		if (guarded)
			guarded->setText(base + description);
	});
	connect(job.get(), &tbb::ProgressiveJob::progressDescription, describe);

	const QPointer<Presenter> self(this);
	run_build_job(job);
	// The presenter went while the build ran (it waited for the job first).
	if (!self)
		return;

	const bool success = job->isSuccess();
	if (success)
		Dialogs::showInFileManager(prepared.path);
	else if (!job->isCanceled())
		show_build_error();
	// The error box is modal: the presenter may have gone while it was up.
	if (self)
		emit buildFinished(success);
}

void Presenter::run_build_job(const std::shared_ptr<tbb::ProgressiveJob> &job)
{
	job_done_ = false;
	running_job_ = job;
	if (window_)
		window_->setBuildEnabled(false);

	QEventLoop loop;
	// Connected before the job is queued, so a job that ends at once still ends the wait.
	connect(job.get(), &tbb::QJob::done, this, [this] { job_done_ = true; });
	connect(job.get(), &tbb::QJob::done, &loop, [&loop] {
		loop.exit(0);
		SystemProxyQt::endWait();
	});
	const QPointer<Presenter> self(this);
	tbb::Queue::instance()->enqueue_(job);
	if (!job_done_)
		loop.exec();
	if (!self)
		return;
	// A quit ends every nested event loop before the job is done: the build stops first.
	cancel_build_and_wait();
	if (!self)
		return;

	running_job_.reset();
	if (window_)
		window_->setBuildEnabled(true);
}

void Presenter::cancel_build_and_wait()
{
	if (!running_job_ || job_done_)
		return;
	running_job_->cancel();
	// Not a nested QEventLoop: after a quit those return at once. The job's end arrives as an event,
	// and so may the editor's end, which takes this presenter (its destructor waits the job out).
	const QPointer<Presenter> self(this);
	while (self && !job_done_)
		QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace build
