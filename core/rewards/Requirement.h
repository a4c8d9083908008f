#pragma once

class FieldVisitor;

// One condition on the player's state, authored inside configurations with a "class" member naming its
// kind.
class Requirement {
public:
    virtual ~Requirement() = default;

    virtual bool IsMet() const = 0;

    virtual void DescribeFields(FieldVisitor& fields) = 0;
};
