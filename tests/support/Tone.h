/*
 * Writes a 16-bit PCM file in memory, header first, then one sample at a time.
 */
#pragma once

#include <QByteArray>
#include <QDataStream>

#include <cmath>
#include <numbers>

/// A mono WAV file of a sine at half of full scale.
inline QByteArray ToneWav(double seconds, double pitch = 441, int frequency = 8000)
{
    const auto samples = qint32(std::lround(seconds * frequency));
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // Leaves out the first 8 bytes of the file: one second at 8000 Hz has 16000 bytes of samples,
    // so this says 16036.
    out << 36 + 2 * samples;
    out.writeRawData("WAVEfmt ", 8);
    // The integer widths are part of the format: plain ints fill four bytes, qint16 two.
    out << 16 << qint16(1) << qint16(1) << frequency << 2 * frequency << qint16(2) << qint16(16);
    out.writeRawData("data", 4);
    out << 2 * samples;
    for (int sample = 0; sample < samples; ++sample)
        out << qint16(16384 * std::sin(2 * std::numbers::pi * pitch * sample / frequency));
    return file;
}
