#pragma once

#include <Orvanta/Vector.h>

#include <QRectF>

#include <memory>

namespace widgets
{

// Splits a rectangle among weights.
class ITreemapPartitionAlgo
{
public:
	virtual ~ITreemapPartitionAlgo() = default;
	// Exactly one rectangle per weight, in the weights' order, inside rect, with areas in proportion
	// to the weights (to 1e-9 of rect's area). A weight that is zero, negative, NaN or infinite gets
	// an empty rectangle (zero width and height) and takes no room.
	virtual Orvanta::Vector<QRectF> partition(const Orvanta::Vector<double> &weights, const QRectF &rect) const = 0;
};

// A squarified layout: the weights, largest first, are laid in strips along the shorter side of
// what is left, each strip taking weights while that makes its rectangles' worst aspect ratio no
// worse. Linear in the number of weights after one sort.
std::unique_ptr<ITreemapPartitionAlgo> createSquarifyStripAlgo();

} // namespace widgets
