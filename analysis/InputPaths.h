#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Every file a summary looked at, as the system names it: the paths in one
// block of text, so that a million of them take no allocation each.
class InputPaths
{
public:
    using Text = std::filesystem::path::string_type;
    using View = std::basic_string_view<Text::value_type>;

    void push_back(const Text &path);
    std::size_t size() const { return m_ends.size(); }
    bool empty() const { return m_ends.empty(); }
    View operator[](std::size_t i) const;

    // The paths in the order looked at.
    class Iterator
    {
    public:
        Iterator(const InputPaths &paths, std::size_t at) : m_paths(&paths), m_at(at) {}
        View operator*() const { return (*m_paths)[m_at]; }
        Iterator &operator++() { return ++m_at, *this; }
        bool operator==(const Iterator &other) const = default;

    private:
        const InputPaths *m_paths;
        std::size_t m_at;
    };
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, size()}; }

private:
    Text m_text;
    std::vector<std::size_t> m_ends; // where each path ends in m_text
};
