// Deleting a singly linked chain (menu items, status items and definitions)
// one node at a time, so that a long chain cannot exhaust the stack through
// nested destructors.
#pragma once

// Deletes every node after `head` (head->next onwards) and clears head->next.
template <class T>
void deleteChainAfter(T* head)
{
    T* p = head->next;
    head->next = nullptr;
    while (p) {
        T* n = p->next;
        p->next = nullptr;
        delete p;
        p = n;
    }
}
