#pragma once

#include <Orvanta/Image.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/Vector.h>

namespace cleaner
{

// A picture reduced to an N x N grid of mean colours: three planes (red, green, blue) of N * N
// bytes, block row r and column c at r * N + c. A fingerprint never computed, or of a picture
// that could not be read, has empty planes and is like nothing.
struct Fingerprint
{
	Orvanta::Vector<unsigned char> planes[3];

	bool isValid() const { return !planes[0].empty(); }
	void clear();
};

// Fills out from the image with an n x n grid; converts the image in place (to RGB) when its format
// is none of the four 8-bit ones. A side shorter than n is stretched over the grid, so a small picture
// fills it as a large one does. An empty image gives an all-zero grid; n below 1 an invalid (empty)
// fingerprint.
void fingerprint(Fingerprint &out, Orvanta::Ptr<Orvanta::Image> &image, int n);

// Similarity in percent (100 = equal) decided by the worst channel; 0 unless both fingerprints
// have planes of one non-zero size.
double similarity(const Fingerprint &a, const Fingerprint &b);

// Whether similarity(a, b) >= threshold, stopping as soon as the worst channel's difference rules
// it out; *value gets the similarity when it passes.
bool isSimilar(const Fingerprint &a, const Fingerprint &b, double threshold, double *value = nullptr);

} // namespace cleaner
