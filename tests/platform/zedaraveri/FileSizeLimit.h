#pragma once

#include <signal.h>
#include <sys/resource.h>

// Makes every write past `bytes` into a regular file fail with EFBIG while it exists: a full disk
// that even root cannot write to. SIGXFSZ is ignored meanwhile, so the write fails instead of
// ending the process.
class FileSizeLimit
{
public:
	explicit FileSizeLimit(rlim_t bytes)
	{
		struct sigaction ignore = {};
		ignore.sa_handler = SIG_IGN;
		sigaction(SIGXFSZ, &ignore, &oldAction_);
		getrlimit(RLIMIT_FSIZE, &oldLimit_);
		struct rlimit limit = oldLimit_;
		limit.rlim_cur = bytes;
		setrlimit(RLIMIT_FSIZE, &limit);
	}
	~FileSizeLimit()
	{
		setrlimit(RLIMIT_FSIZE, &oldLimit_);
		sigaction(SIGXFSZ, &oldAction_, nullptr);
	}
	FileSizeLimit(const FileSizeLimit &) = delete;
	FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
	struct rlimit oldLimit_ = {};
	struct sigaction oldAction_ = {};
};
