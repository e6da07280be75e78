#pragma once

#include <packages/ScramblingStream.h>

// Puts the stream back to its state when a block read or write ends, however it ends: blocks are
// coded from their own start state and never move the running one.
class StreamStateGuard
{
public:
	explicit StreamStateGuard(ScramblingStream &stream)
		: stream_(stream)
		, saved_(stream.getState())
	{
	}
	~StreamStateGuard() { stream_.setState(saved_); }
	StreamStateGuard(const StreamStateGuard &) = delete;
	StreamStateGuard &operator=(const StreamStateGuard &) = delete;

private:
	ScramblingStream &stream_;
	const uint32_t saved_;
};
