#ifndef HANDLERSTATUS_H
#define HANDLERSTATUS_H

// The answer of ValueHandler::handle.
enum HandlerStatus {
    ValueChanged = 0,
    ValueSame = 1,
    OutOfTheScope = 2,
    ValueNotChanged = 3
};

#endif // HANDLERSTATUS_H
