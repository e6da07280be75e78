#pragma once

// What the benchmarks that walk a project's dependencies share: settings without declared text
// files, a progress listener that reports nowhere, and milliseconds of a timer.

#include <zedaraveri/as_deps/IDependenciesPresenterSettings.h>
#include <zedaraveri/core/ProgressListener.h>

#include <QElapsedTimer>

class NoTextFiles : public as_deps::IDependenciesPresenterSettings
{
public:
	void setUserTextFileExtensions(const Orvanta::Vector<Orvanta::String> &) override {}
	Orvanta::Vector<Orvanta::String> getUserTextFileExtensions() const override { return {}; }
};

class QuietListener : public core::ProgressListener
{
public:
	bool setValue(int, int) override { return true; }
	bool isInterrupted() const override { return false; }
	void setDescription(const QString &) override {}
};

inline double ms(const QElapsedTimer &timer)
{
	return timer.nsecsElapsed() / 1e6;
}
