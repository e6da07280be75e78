#pragma once

#include <build_tool_core/pipeline/FilesCopier.h>
#include <build_tool_core/pipeline/FilesCopierFactoryInterface.h>
#include <build_tool_core/pipeline/FilesSource.h>
#include <build_tool_core/pipeline/FilesSourceFactoryInterface.h>
#include <build_tool_core/pipeline/PostOperationQueue.h>
#include <build_tool_core/pipeline/PreAction.h>
#include <build_tool_core/pipeline/PreActionFactoryInterface.h>

#include <zedaraveri/core/ProgressListener.h>

#include <QMutex>
#include <QMutexLocker>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>

namespace pipeline_testing
{

// Records every report; answers setValue with `go_on` and isInterrupted with `interrupted`.
class RecordingListener : public core::ProgressListener
{
public:
	bool setValue(int maximum, int value) override
	{
		QMutexLocker lock(&mutex_);
		values_.append({maximum, value});
		return go_on && !interrupted;
	}
	bool isInterrupted() const override { return interrupted; }
	void setDescription(const QString &text) override
	{
		QMutexLocker lock(&mutex_);
		descriptions_.append(text);
	}
	QVector<QPair<int, int>> values() const
	{
		QMutexLocker lock(&mutex_);
		return values_;
	}
	QStringList descriptions() const
	{
		QMutexLocker lock(&mutex_);
		return descriptions_;
	}
	// The outer values only, in order, without repeats.
	QVector<int> steps() const
	{
		QVector<int> result;
		for (const auto &value : values())
			if (result.isEmpty() || result.last() != value.second)
				result.append(value.second);
		return result;
	}

	std::atomic<bool> go_on{true};
	std::atomic<bool> interrupted{false};

private:
	mutable QMutex mutex_;
	QVector<QPair<int, int>> values_;
	QStringList descriptions_;
};

// The order in which fake parts ran, shared between them.
using EventLog = std::shared_ptr<QStringList>;

class FakePreAction : public build::PreAction
{
public:
	FakePreAction(EventLog log, QString name, int priority = 0, bool result = true)
		: log_(std::move(log)), name_(std::move(name)), priority_(priority), result_(result)
	{
	}
	int priority() const override { return priority_; }
	bool run(core::ProgressListener *listener, build::PostOperationQueue *queue) override
	{
		log_->append(QStringLiteral("run ") + name_);
		const EventLog log = log_;
		const QString name = name_;
		queue->push([log, name] { log->append(QStringLiteral("post ") + name); });
		if (!result_)
			return false;
		return listener->setValue(1, 1);
	}
	const QString &name() const { return name_; }

private:
	EventLog log_;
	QString name_;
	int priority_;
	bool result_;
};

class FakeSource : public build::FilesSource
{
public:
	FakeSource(EventLog log, QString name, build::FileList entries, bool result = true)
		: log_(std::move(log)), name_(std::move(name)), entries_(std::move(entries)), result_(result)
	{
	}
	bool collect(core::ProgressListener *listener, build::PostOperationQueue *, build::FileList &out) override
	{
		if (log_)
			log_->append(QStringLiteral("collect ") + name_);
		if (!result_)
			return false;
		out += entries_;
		if (report_)
			report_(listener);
		return listener->setValue(1, 1);
	}
	// Called before the final report, for tests of the progress mapping.
	std::function<void(core::ProgressListener *)> report_;

private:
	EventLog log_;
	QString name_;
	build::FileList entries_;
	bool result_;
};

class FakeCopier : public build::FilesCopier
{
public:
	explicit FakeCopier(EventLog log, bool result = true) : log_(std::move(log)), result_(result) {}
	bool copy(const build::FileList &list, core::ProgressListener *listener, build::PostOperationQueue *) override
	{
		if (log_)
			log_->append(QStringLiteral("copy %1").arg(list.size()));
		copied = list;
		if (report_)
			report_(listener);
		return result_ && listener->setValue(1, 1);
	}
	build::FileList copied;
	std::function<void(core::ProgressListener *)> report_;

private:
	EventLog log_;
	bool result_;
};

// A factory made of a function, for tables of factories.
template <class Interface, class Part>
class FunctionFactory : public Interface
{
public:
	using Make = std::function<std::unique_ptr<Part>(const build::BuildEnvironment &)>;
	explicit FunctionFactory(Make make) : make_(std::move(make)) {}
	std::unique_ptr<Part> create(const build::BuildEnvironment &env) override { return make_(env); }

private:
	Make make_;
};

using PreActionFactory = FunctionFactory<build::PreActionFactoryInterface, build::PreAction>;
using SourceFactory = FunctionFactory<build::FilesSourceFactoryInterface, build::FilesSource>;
using CopierFactory = FunctionFactory<build::FilesCopierFactoryInterface, build::FilesCopier>;

} // namespace pipeline_testing
