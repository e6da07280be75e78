#include "Presenter.h"
#include "PresenterMembers.h"

#include "EngineArguments.h"

#include <Orvanta/Engine.h>
#include <Orvanta/Log.h>

#include <zedaraveri/Dialogs.h>

#include <QDir>
#include <QFileInfo>

#include <future>
#include <system_error>

namespace OrvantaEditor
{

bool Presenter::lock_project(int argc, char **argv, const std::function<void()> &meanwhile)
{
	const QString data = engine_data_folder(make_engine_arguments(argc, argv, editor_engine_argument_settings()),
		QString::fromUtf8(Orvanta::Engine::getBinaryPath().get()));
	// Without its data folder there is no project to lock, and nothing may be made there: the
	// engine's start refuses the folder with its own message.
	if (!QFileInfo(data).isDir())
	{
		if (meanwhile)
			meanwhile();
		return true;
	}
	const QString project = QFileInfo(QDir::cleanPath(data)).path();
	project_lock_ = std::make_unique<ProjectLock>(project);
	ProjectLock *lock = project_lock_.get();
	// The lock touches only its own file and folder, so it may be taken on another thread.
	std::future<ProjectLock::Result> acquiring;
	try
	{
		acquiring = std::async(std::launch::async, [lock] { return lock->acquire(); });
	}
	catch (const std::system_error &)
	{
		// No thread to spare: the lock is taken here after all, below.
	}
	if (meanwhile)
		meanwhile();
	switch (acquiring.valid() ? acquiring.get() : lock->acquire())
	{
	case ProjectLock::ACQUIRED:
		return true;
	case ProjectLock::UNAVAILABLE:
		// A project that cannot be written is still opened, as before; nothing guards it then.
		Orvanta::Log::warning("OrvantaEditor: the project is not locked against a second editor: %s\n",
			qPrintable(project_lock_->error()));
		project_lock_.reset();
		return true;
	case ProjectLock::HELD_ELSEWHERE:
		break;
	}
	const qint64 pid = project_lock_->holder_pid();
	project_lock_.reset();
	project_refused_ = true;
	const QString native = QDir::toNativeSeparators(project);
	const QByteArray holder = pid > 0 ? QStringLiteral(" (process %1)").arg(pid).toUtf8() : QByteArray();
	Orvanta::Log::error("OrvantaEditor: the project %s is already open in another editor%s; this editor stops.\n",
		qPrintable(native), holder.constData());
	const QString text = pid > 0
		? tr("The project \"%1\" is already open in another editor (process %2).\n\nClose that editor first: two "
			 "editors on one project would write over each other's files.")
			  .arg(native)
			  .arg(pid)
		: tr("The project \"%1\" is already open in another editor.\n\nClose that editor first: two editors on one "
			 "project would write over each other's files.")
			  .arg(native);
	Dialogs::critical(nullptr, tr("Project Already Open"), text);
	return false;
}

} // namespace OrvantaEditor
