#pragma once

#include <Orvanta/Math.h>

#include <QDataStream>

// Engine vectors and matrices in Qt data streams: the components in order, as doubles.
QDataStream &operator<<(QDataStream &stream, const Orvanta::Math::dvec3 &value);
QDataStream &operator>>(QDataStream &stream, Orvanta::Math::dvec3 &value);
QDataStream &operator<<(QDataStream &stream, const Orvanta::Math::dmat4 &value);
QDataStream &operator>>(QDataStream &stream, Orvanta::Math::dmat4 &value);
