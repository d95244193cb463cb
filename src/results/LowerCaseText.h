#pragma once
// A text in lower case, for comparing it with lower-case words: a short ASCII
// text is lowered here without a copy on the heap; any other by toLower(), so
// that every comparison gives what comparing text.toLower() would give.

#include <string_view>

#include <QString>
#include <QStringView>

namespace duv {

class LowerCaseText {
public:
    explicit LowerCaseText(QStringView text) {
        ascii_ = text.size() <= Capacity;
        for (qsizetype i = 0; ascii_ && i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            if (c >= 128) ascii_ = false;
            shortText_[i] = c >= u'A' && c <= u'Z' ? static_cast<char>(c - u'A' + u'a') : static_cast<char>(c);
        }
        if (ascii_)
            size_ = text.size();
        else
            longText_ = text.toString().toLower();
    }

    bool operator==(std::string_view word) const {
        const QLatin1StringView latin(word.data(), static_cast<qsizetype>(word.size()));
        return ascii_ ? latin == QLatin1StringView(shortText_, size_) : longText_ == latin;
    }
    bool operator==(const QString& lower) const {
        return ascii_ ? QLatin1StringView(shortText_, size_) == lower : longText_ == lower;
    }
    template <class... Words>
    bool isOneOf(Words... words) const {
        return ((*this == std::string_view(words)) || ...);
    }

private:
    static constexpr qsizetype Capacity = 24;
    char shortText_[Capacity];
    qsizetype size_ = 0;
    bool ascii_ = false;
    QString longText_;
};

}  // namespace duv
