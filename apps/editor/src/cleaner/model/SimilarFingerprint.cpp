#include "SimilarFingerprint.h"

// TODO(searcher): stub.

namespace cleaner
{

void Fingerprint::clear()
{
	for (auto &plane : planes)
		plane.clear();
}

void fingerprint(Fingerprint &out, Orvanta::Ptr<Orvanta::Image> &image, int n)
{
	(void)image;
	(void)n;
	out.clear();
}

double similarity(const Fingerprint &a, const Fingerprint &b)
{
	(void)a;
	(void)b;
	return 0.0;
}

bool isSimilar(const Fingerprint &a, const Fingerprint &b, double threshold, double *value)
{
	const double s = similarity(a, b);
	if (value)
		*value = s;
	return s >= threshold;
}

} // namespace cleaner
