#pragma once

#include "progress/statistics/StatManager.h"
#include "ui/text/LocalizedRichText.h"

namespace quillaby {

/// One line of the statistics table.
class StatRow : public Component {
public:
    Ref<LocalizedRichText> Name;
    Ref<Label> total;
    Ref<Label> completed;
    Ref<Label> percentage;

    void SetData(const StatItem& item) const;
};

}  // namespace quillaby
