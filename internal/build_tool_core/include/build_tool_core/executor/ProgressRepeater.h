#pragma once

#include <zedaraveri/core/ProgressListener.h>

namespace build
{

// Maps a part's own progress scale into its share [base, base + span] of the outer scale `total`.
// A maximum of 0 or less means the stage is complete; 64-bit arithmetic keeps byte-sized scales
// from overflowing.
class ProgressRepeater : public core::ProgressListener
{
public:
	ProgressRepeater(core::ProgressListener *outer, int total, int span, int base = 0);
	~ProgressRepeater() override;

	bool setValue(int maximum, int value) override;
	bool isInterrupted() const override;
	void setDescription(const QString &text) override;

	int total() const { return total_; }
	int span() const { return span_; }
	int base() const { return base_; }
	// The last value passed to the outer listener.
	int current() const { return current_; }
	void setSpan(int span) { span_ = span; }
	void setBase(int base) { base_ = base; }

	// The outer value for `value` of `maximum`, without reporting it.
	static int map(int base, int span, int maximum, int value);

private:
	core::ProgressListener *outer_;
	int total_;
	int span_;
	int base_;
	int current_;
};

} // namespace build
