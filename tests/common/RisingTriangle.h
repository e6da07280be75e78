#pragma once

#include <Orvanta/MeshAnimation.h>

#include <QByteArray>

// A mesh animation for tests: the triangle (0, 0), (1, 0), (0, 1) lying flat at height z = frame / 4,
// so each frame draws in another place and the bounds grow with the frame count.
inline Orvanta::MeshAnimation risingTriangle(int frames, double frameRate = 24.0)
{
	Orvanta::Vector<float> positions;
	for (int frame = 0; frame < frames; ++frame)
		for (float v : {0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f})
			positions.append(v);
	for (int i = 2; i < positions.size(); i += 3)
		positions[i] = 0.25f * float(i / 9);
	Orvanta::MeshAnimation animation;
	animation.setFrames(frameRate, 3, {0, 1, 2}, positions);
	return animation;
}

// The same as a ".anim" file.
inline QByteArray risingTriangleFile(int frames)
{
	return QByteArray::fromStdString(risingTriangle(frames).write());
}
