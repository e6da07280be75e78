#pragma once

#include <zedaraveri/core/ProgressListener.h>

namespace tbb
{

class ProgressiveJob;

// The listener a tbb::ProgressiveJob hands its worker: reports become the job's signals and the
// job's cancel flag is the interruption.
class ProgressiveJobListener final : public core::ProgressListener
{
public:
	explicit ProgressiveJobListener(ProgressiveJob &job);
	~ProgressiveJobListener() override;

	bool setValue(int maximum, int value) override;
	bool isInterrupted() const override;
	void setDescription(const QString &text) override;

private:
	ProgressiveJob &job_;
};

} // namespace tbb
