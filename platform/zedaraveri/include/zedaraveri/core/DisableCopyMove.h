#pragma once

// A base for objects with an identity of their own: other objects hold pointers to them, so they
// are never copied or moved.
class DisableCopyMove
{
protected:
	DisableCopyMove() = default;
	~DisableCopyMove() = default;

public:
	DisableCopyMove(const DisableCopyMove &) = delete;
	DisableCopyMove &operator=(const DisableCopyMove &) = delete;
	DisableCopyMove(DisableCopyMove &&) = delete;
	DisableCopyMove &operator=(DisableCopyMove &&) = delete;
};
