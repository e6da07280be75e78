#include <build_tool_core/combiner/SourceCombiner.h>

#include <build_tool_core/executor/ProgressRepeater.h>

#include "ParallelRanges.h"

#include <zedaraveri/core/MainThreadRunner.h>
#include <zedaraveri/core/RegularFile.h>

#include <QDebug>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace build
{

namespace
{

constexpr qint64 compare_chunk = 8192;
constexpr int staging_capacity = 1501;
constexpr int parallel_check_minimum = 512;

// The one answer of a question; the first answer wins and a late one is ignored.
struct PendingAnswer
{
	std::mutex mutex;
	std::condition_variable answered_signal;
	bool answered = false;
	CollisionChoice choice = CollisionChoice::First;

	void answer(CollisionChoice value)
	{
		{
			std::lock_guard<std::mutex> lock(mutex);
			if (answered)
				return;
			answered = true;
			choice = value;
		}
		answered_signal.notify_all();
	}
};

// Whether each entry's file exists. A content source lists thousands: their checks run side by
// side, since each is a wait on the file system.
std::vector<char> existing_files(const FileList &entries)
{
	std::vector<char> present(size_t(entries.size()), 0);
	for_each_range(entries.size(), parallel_check_minimum, [&entries, &present](int begin, int end) {
		for (int i = begin; i < end; ++i)
			present[size_t(i)] = QFile::exists(entries.at(i).source) ? 1 : 0;
	});
	return present;
}

bool on_gui_thread()
{
	const QCoreApplication *app = QCoreApplication::instance();
	return app && QThread::currentThread() == app->thread();
}

} // namespace

SourceCombiner::SourceCombiner(std::vector<std::unique_ptr<FilesSource>> &&project_sources,
	std::vector<std::unique_ptr<FilesSource>> &&user_sources, CollisionChooser chooser)
	: project_sources_(std::move(project_sources))
	, user_sources_(std::move(user_sources))
	, chooser_(std::move(chooser))
{
}

SourceCombiner::~SourceCombiner() = default;

bool SourceCombiner::same_file(const QString &first, const QString &second)
{
	if (first == second)
		return true;
	QFile a;
	QFile b;
	if (!core::openRegularFile(a, first, nullptr) || !core::openRegularFile(b, second, nullptr))
		return false;
	if (a.size() != b.size())
		return false;
	QByteArray chunk_a;
	QByteArray chunk_b;
	qint64 left = a.size();
	while (left > 0)
	{
		const qint64 want = qMin(left, compare_chunk);
		chunk_a = a.read(want);
		chunk_b = b.read(want);
		// A short read means the file changed or failed under us: not provably the same.
		if (chunk_a.size() != want || chunk_b.size() != want || chunk_a != chunk_b)
			return false;
		left -= want;
	}
	return true;
}

CollisionChoice SourceCombiner::ask(const QString &first, const QString &second, const QString &output,
	core::ProgressListener *listener) const
{
	if (!chooser_)
	{
		if (!unasked_collision_logged_)
			qWarning().noquote() << QStringLiteral("[Build Tool] Nothing asks which of two different user files "
												   "goes to one output file; the first is kept. Output file: ")
					+ output;
		unasked_collision_logged_ = true;
		return CollisionChoice::First;
	}
	// A build that stopped keeps the first file without putting up one more question.
	if ((listener && listener->isInterrupted()) || core::MainThreadRunner::isShuttingDown())
		return CollisionChoice::First;
	auto pending = std::make_shared<PendingAnswer>();
	CollisionQuestion question;
	question.first = first;
	question.second = second;
	question.output = output;
	CollisionAnswer answer = [pending](CollisionChoice choice) { pending->answer(choice); };
	if (!core::MainThreadRunner::runWait([&] { chooser_(question, answer); }, 100))
		return CollisionChoice::First;

	const bool gui_thread = on_gui_thread();
	std::unique_lock<std::mutex> lock(pending->mutex);
	while (!pending->answered)
	{
		if ((listener && listener->isInterrupted()) || core::MainThreadRunner::isShuttingDown())
			break;
		if (gui_thread)
		{
			// The question is answered by events of this very thread.
			lock.unlock();
			QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
			lock.lock();
		}
		else
		{
			pending->answered_signal.wait_for(lock, std::chrono::milliseconds(50));
		}
	}
	// A cancel keeps the first file; an answer after this point is ignored.
	const bool gave_up = !pending->answered;
	pending->answered = true;
	lock.unlock();
	if (gave_up)
		question.withdrawal->withdraw();
	return pending->choice;
}

bool SourceCombiner::collect(core::ProgressListener *listener, PostOperationQueue *queue, FileList &out)
{
	const int total = static_cast<int>(project_sources_.size() + user_sources_.size());
	ProgressRepeater repeater(listener, total, 1, 0);
	QHash<QString, int> project_targets;
	QHash<QString, int> user_targets;
	FileList staging;
	staging.reserve(staging_capacity);

	// Runs the sources in order, handing each entry whose file exists to `add` with its lower-cased
	// target; a failing source empties `out`.
	const auto run = [&](const std::vector<std::unique_ptr<FilesSource>> &sources, const auto &add) {
		for (const auto &source : sources)
		{
			if (!source->collect(&repeater, queue, staging))
			{
				out.clear();
				return false;
			}
			const std::vector<char> present = existing_files(staging);
			for (int i = 0; i < staging.size(); ++i)
				if (present[size_t(i)])
					add(staging.at(i), staging.at(i).target.toLower());
			staging.clear();
			repeater.setBase(repeater.base() + repeater.span());
		}
		return true;
	};

	const bool projects_done = run(project_sources_, [&](const FileEntry &entry, const QString &key) {
		const auto found = project_targets.constFind(key);
		if (found == project_targets.constEnd())
		{
			project_targets.insert(key, out.size());
			out.append(entry);
			return;
		}
		const FileEntry &kept = out.at(found.value());
		if (same_file(kept.source, entry.source))
			return;
		qWarning().noquote() << QStringLiteral("[Build Tool] [internal warning] files are different, must be the same.");
		qWarning().noquote() << QStringLiteral("\tFile 1: ") + entry.source;
		qWarning().noquote() << QStringLiteral("\tFile 2: ") + kept.source;
		qWarning().noquote() << QStringLiteral("\tOutput file: ") + entry.target;
	});
	if (!projects_done)
		return false;

	const bool users_done = run(user_sources_, [&](const FileEntry &entry, const QString &key) {
		const auto project = project_targets.constFind(key);
		if (project != project_targets.constEnd())
		{
			const FileEntry &kept = out.at(project.value());
			if (same_file(kept.source, entry.source))
				return;
			qWarning().noquote() << QStringLiteral("[Build Tool] User file can't be copied to the build output folder, "
												   "as it conflicts with one of the project files");
			qWarning().noquote() << QStringLiteral("\tUser file: ") + entry.source;
			qWarning().noquote() << QStringLiteral("\tProject file: ") + kept.source;
			qWarning().noquote() << QStringLiteral("\tOutput file: ") + entry.target;
			return;
		}
		const auto user = user_targets.constFind(key);
		if (user == user_targets.constEnd())
		{
			user_targets.insert(key, out.size());
			out.append(entry);
			return;
		}
		FileEntry &kept = out[user.value()];
		if (!same_file(kept.source, entry.source)
			&& ask(kept.source, entry.source, kept.target, listener) == CollisionChoice::Second)
		{
			kept = entry;
		}
	});
	if (!users_done)
		return false;

	return listener->setValue(total, total);
}

} // namespace build
