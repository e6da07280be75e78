#pragma once

#include <QString>

// "editor2/textures/editor_environment.texture": the sky the impostor creator's lit renders take their
// ambient light from. A 64 x 32 gradient from a light blue-grey sky at the top to a darker brown-grey
// ground at the bottom, so its mean is a soft, nearly neutral grey. Written beside the file and
// renamed over it, only when the content changes; false with the reason otherwise.
bool writeEnvironmentTexture(const QString &path, QString *error = nullptr);
