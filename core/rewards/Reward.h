#pragma once

class FieldVisitor;

// Something a configuration grants the player: an amount of an item or a ship. Authored inside
// configurations with a "class" member naming its kind.
class Reward {
public:
    virtual ~Reward() = default;

    // Grants it the way the player sees it: flying tokens or the reward popup.
    virtual void Claim() const = 0;
    // Grants it directly, without any show.
    virtual void Execute() const = 0;

    virtual void DescribeFields(FieldVisitor& fields) = 0;
};
