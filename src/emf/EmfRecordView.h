// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Bounds-checked, alignment-free view of one metafile record: every read is checked against the
// record's own size, so a damaged count or offset can never reach past it.

#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace emf {

class RecordView
{
public:
    RecordView() = default;
    RecordView(const char *data, quint32 size) : m_data(data), m_size(size) {}

    const char *data() const { return m_data; }
    quint32 size() const { return m_size; }
    quint32 type() const { return get<quint32>(0); }

    // True when [offset, offset + length) lies inside the record; 64-bit so that no sum can wrap.
    bool contains(quint64 offset, quint64 length) const
    {
        return offset <= m_size && length <= m_size - offset;
    }

    // A structure from the start of the record; fields past the record's end read as zero.
    template <typename T> T as() const
    {
        static_assert(std::is_trivially_copyable_v<T>);
        T value{};
        if (m_data)
            std::memcpy(&value, m_data, std::min<std::size_t>(sizeof(T), m_size));
        return value;
    }

    template <typename T> T get(quint64 offset) const
    {
        static_assert(std::is_trivially_copyable_v<T>);
        T value{};
        if (contains(offset, sizeof(T)))
            std::memcpy(&value, m_data + offset, sizeof(T));
        return value;
    }

    // Start of an array of count elements of elementSize bytes at offset, or nullptr when it does not fit.
    const char *array(quint64 offset, quint64 count, quint64 elementSize) const
    {
        if (elementSize != 0 && count > (quint64(m_size) / elementSize))
            return nullptr;
        if (!contains(offset, count * elementSize))
            return nullptr;
        return m_data + offset;
    }

private:
    const char *m_data = nullptr;
    quint32 m_size = 0;
};

template <typename T> inline T readAt(const char *p)
{
    T value;
    std::memcpy(&value, p, sizeof(T));
    return value;
}

} // namespace emf
